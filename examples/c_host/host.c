/* Usage: host QUEUE_FILE DATA_FOLDER PDF_FILE */

#include <quillforge/quillforge.h>
#include <stdio.h>

int main(int argc, char** argv) {
  /* Static because a megabyte may be too much for the stack. */
  static char queue[1 << 20];
  /* The file is opened only after the argument count and StatusCheckNative pass; failing any of
     the three exits with 2, while a failed export exits with 1. */
  FILE* file = argc == 4 && StatusCheckNative() == 1 ? fopen(argv[1], "rb") : NULL;
  if (file == NULL) return 2;
  const int32_t length = (int32_t)fread(queue, 1, sizeof queue, file);
  fclose(file);

  const int32_t status =
      WritePDF_ZarmoKWN(argv[3], /*form_list=*/NULL, /*overwrite=*/1, queue, length,
                        /*fields=*/NULL, 0, /*paragraphs=*/NULL, /*tinted=*/0, /*destination=*/0,
                        /*reserved=*/0, 2024, QUILLFORGE_T1, QUILLFORGE_ENGLISH,
                        /*header_text=*/NULL, /*data_folder=*/argv[2]);
  if (status != QUILLFORGE_OK) fprintf(stderr, "Quillforge answered %d\n", status);
  return status != QUILLFORGE_OK;
}
