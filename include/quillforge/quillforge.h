/* Quillforge: turns a prepared Canadian income-tax return into its documents. */

#ifndef QUILLFORGE_QUILLFORGE_H_
#define QUILLFORGE_QUILLFORGE_H_

#include <stdint.h>

#define QUILLFORGE_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* Answers 1 and touches nothing: a host's test that the library is loaded. */
QUILLFORGE_API int32_t StatusCheckNative(void);

#ifdef __cplusplus
}
#endif

#endif /* QUILLFORGE_QUILLFORGE_H_ */
