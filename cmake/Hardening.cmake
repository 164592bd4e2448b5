# The distribution's hardening flags (as dpkg-buildflags gives with hardening=+all), for every target.
include_guard(GLOBAL)
include(CheckPIESupported)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# Position-independent everywhere, and executables linked as PIE so ASLR covers the program too.
# Qt asks its users for -fPIC (it is built with reduce-relocations); its own -fPIC follows ours
# on the command line and wins, which still links into a PIE.
check_pie_supported(OUTPUT_VARIABLE _hardening_pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(FATAL_ERROR "The linker cannot make position-independent executables:\n${_hardening_pie_output}")
endif()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)

# glibc's checked string and memory functions need the optimiser to see buffer sizes; at -O0
# (Debug and the sanitizer builds) it only warns, so the macro is set for optimised builds alone.
# Some toolchains predefine it, hence the -U first.
set(_hardening_optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${_hardening_optimised}:-U_FORTIFY_SOURCE>"
                    "$<${_hardening_optimised}:-D_FORTIFY_SOURCE=2>")

# Newer compilers only; older ones would reject the flag outright.
foreach(_hardening_flag IN ITEMS -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "HARDENING_HAS${_hardening_flag}" _hardening_var)
  check_cxx_compiler_flag(${_hardening_flag} ${_hardening_var})
  if(${_hardening_var})
    add_compile_options(${_hardening_flag})
  endif()
endforeach()

# Full RELRO: the GOT is resolved at start and then made read-only.
check_linker_flag(CXX "LINKER:-z,relro,-z,now" HARDENING_HAS_FULL_RELRO)
if(NOT HARDENING_HAS_FULL_RELRO)
  message(FATAL_ERROR "The linker does not take -z relro -z now")
endif()
add_link_options("LINKER:-z,relro,-z,now")
