# Compiler flags every target of the project shares.
add_library(spindrop_warnings INTERFACE)
target_compile_options(spindrop_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
                       -Wnon-virtual-dtor -Wno-missing-field-initializers)
# GCC 12 reports false -Wrestrict hits inside std::string at -O3 (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(spindrop_warnings INTERFACE -Wno-restrict)
endif()
if(SPINDROP_WERROR)
  target_compile_options(spindrop_warnings INTERFACE -Werror)
endif()

if(SPINDROP_SANITIZE)
  list(JOIN SPINDROP_SANITIZE "," _spindrop_san)
  add_compile_options(-fsanitize=${_spindrop_san} -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${_spindrop_san})
endif()

find_package(Threads REQUIRED)
