# The program's sources are compiled with FORTIFY on: a probe built with main.cpp's own command calls __memcpy_chk.
# The program itself calls nothing FORTIFY can check, so its binary alone cannot show it.
# -D COMPILE_COMMANDS=<build>/compile_commands.json -D SOURCE=<a source of the program>
#    -D PROBE=<fortify_probe.cpp>
cmake_minimum_required(VERSION 3.25)

file(READ "${COMPILE_COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
set(command)
foreach(i RANGE ${last})
  string(JSON file GET "${commands}" ${i} file)
  if(file STREQUAL SOURCE)
    string(JSON command GET "${commands}" ${i} command)
    string(JSON directory GET "${commands}" ${i} directory)
    break()
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "${SOURCE} is not in ${COMPILE_COMMANDS}")
endif()

# The same compiler and flags, with the probe in place of the source and the object.
separate_arguments(words UNIX_COMMAND "${command}")
set(flags)
set(skip_next FALSE)
foreach(word IN LISTS words)
  if(skip_next)
    set(skip_next FALSE)
  elseif(word STREQUAL "-o" OR word STREQUAL "-c")
    set(skip_next TRUE)
  else()
    list(APPEND flags "${word}")
  endif()
endforeach()

# A directory of its own, since tests run side by side.
set(tmp "$ENV{TMPDIR}")
if(NOT tmp)
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(SCRATCH "${tmp}/escalator-fortify-${tag}")
file(MAKE_DIRECTORY "${SCRATCH}")

# Compiles the probe with the given extra flags and tells whether it calls a checked memcpy.
function(probe_calls_chk out object)
  execute_process(
    COMMAND ${flags} ${ARGN} -c "${PROBE}" -o "${SCRATCH}/${object}"
    WORKING_DIRECTORY "${directory}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE "${SCRATCH}")
    message(FATAL_ERROR "probe did not compile:\n${log}")
  endif()
  execute_process(COMMAND readelf -sW "${SCRATCH}/${object}"
    RESULT_VARIABLE rc OUTPUT_VARIABLE symbols ERROR_VARIABLE log)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE "${SCRATCH}")
    message(FATAL_ERROR "readelf failed:\n${log}")
  endif()
  if(symbols MATCHES " UND __memcpy_chk\n")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

probe_calls_chk(fortified as_built.o)
# Without FORTIFY the same probe must not call it, or the check above would prove nothing.
probe_calls_chk(unfortified unfortified.o -U_FORTIFY_SOURCE)
file(REMOVE_RECURSE "${SCRATCH}")

if(NOT unfortified STREQUAL "FALSE")
  message(FATAL_ERROR "the probe calls __memcpy_chk even without FORTIFY; it cannot tell")
endif()
if(NOT fortified)
  message(FATAL_ERROR "${SOURCE} is compiled without FORTIFY:\n${command}")
endif()
message(STATUS "compiled with FORTIFY: ${SOURCE}")
