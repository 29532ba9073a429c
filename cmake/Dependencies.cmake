# The open libraries under src/platform. scripts/packages/build.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(Cups REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
  cairo cairo-ft cairo-pdf fontconfig freetype2 harfbuzz harfbuzz-subset
  libdeflate libpng libqpdf libzip pugixml zlib)
