# The hardening every Debian package is built with (what `dpkg-buildflags` gives with
# hardening=+all): stack protector, fortified calls, read-only relocations bound at start, and
# position-independent executables. Fortified calls need optimisation, so a Debug build has all
# but them; the sanitizer and fuzz builds instrument the program themselves and go without.
option(KORVEL_HARDENING "Build with Debian's hardening flags" ON)
if(KORVEL_HARDENING AND NOT KORVEL_SANITIZE AND NOT KORVEL_BUILD_FUZZ)
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
