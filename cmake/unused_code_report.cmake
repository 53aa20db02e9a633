# A build of Quillet.exe for the linker's report of the program's unused code, which the
# product check reads (scripts/test.sh): QUILLET_UNUSED_CODE_REPORT=ON, in a build tree of its
# own for 32-bit Windows. The program's own code is compiled with one section per function and
# per datum, and Quillet.exe linked with section garbage collection (--gc-sections); the
# linker's report of every section it removed (--print-gc-sections) goes to
# unused-sections.txt in the build tree. A function of ours is removed exactly when nothing the
# program runs refers to it, which the product's own link cannot tell, for two reasons:
# - The unwind tables (.eh_frame) refer to every function, and the linker's default script
#   keeps them whole (KEEP), with the exception tables beside them: the product's link removes
#   no code at all. Here the linker takes its default script without those two KEEPs, so that
#   nothing is kept for the tables' sake alone.
# - The optimiser inlines a function into its callers, or has them call a clone of it, and the
#   function's own copy is then referred to by nothing although the program runs it. Here the
#   program's code is compiled without optimisation (-O0), so every call is a call.
# The program's libraries go into the link whole (--whole-archive), so a file of theirs that
# nothing refers to is reported as well. One of them also gets a canary, a function nothing
# calls (unused_code_canary.cpp), which the report must name: it shows the check that the
# report is complete. The Quillet.exe of this tree is for the report only: its code is not
# optimised and an exception finds no unwind tables in it.

if(NOT QUILLET_WINDOWS OR NOT CMAKE_SIZEOF_VOID_P EQUAL 4)
    # Elsewhere other tables hold every function (.pdata on x86_64), and the product is this one.
    message(FATAL_ERROR "QUILLET_UNUSED_CODE_REPORT is for the 32-bit Windows build (cmake/mingw-i686.cmake)")
endif()

# The linker's default script, from the linker itself, without the KEEPs of the unwind and
# exception tables.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-prog-name=ld
    OUTPUT_VARIABLE _linker OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${_linker} --verbose OUTPUT_VARIABLE _verbose RESULT_VARIABLE _result)
set(_rule "==================================================\n")
string(FIND "${_verbose}" "${_rule}" _first)
string(FIND "${_verbose}" "${_rule}" _last REVERSE)
if(NOT _result EQUAL 0 OR _first EQUAL -1 OR _first EQUAL _last)
    message(FATAL_ERROR "Unused-code report: `${_linker} --verbose` printed no default linker script")
endif()
string(LENGTH "${_rule}" _rule_length)
math(EXPR _start "${_first} + ${_rule_length}")
math(EXPR _length "${_last} - ${_start}")
string(SUBSTRING "${_verbose}" ${_start} ${_length} _script)
foreach(_kept "KEEP(*(.eh_frame*))" "KEEP (*(.gcc_except_table))")
    string(FIND "${_script}" "${_kept}" _at)
    if(_at EQUAL -1)
        message(FATAL_ERROR "Unused-code report: the default linker script of ${_linker} has no `${_kept}`; see how it keeps the unwind tables now before trusting the report")
    endif()
    string(REGEX REPLACE "^KEEP ?\\((.*)\\)$" "\\1" _taken "${_kept}")
    string(REPLACE "${_kept}" "${_taken}" _script "${_script}")
endforeach()
set(QUILLET_UNUSED_CODE_SCRIPT ${CMAKE_BINARY_DIR}/unused-code.ld)
file(WRITE ${QUILLET_UNUSED_CODE_SCRIPT} "${_script}")

# The libraries of the program's own code that Quillet links, directly or through others: those
# made from sources in src/ (not the engine, not the system's).
set(_libraries)
set(_pending Quillet)
while(_pending)
    list(POP_FRONT _pending _current)
    get_target_property(_links ${_current} LINK_LIBRARIES)
    foreach(_link IN LISTS _links)
        if(NOT TARGET ${_link} OR _link IN_LIST _libraries)
            continue()
        endif()
        get_target_property(_sources ${_link} SOURCES)
        foreach(_source IN LISTS _sources)
            string(FIND "${_source}" "${PROJECT_SOURCE_DIR}/src/" _at)
            if(_at EQUAL 0)
                list(APPEND _libraries ${_link})
                list(APPEND _pending ${_link})
                break()
            endif()
        endforeach()
    endforeach()
endwhile()

foreach(_target Quillet ${_libraries})
    target_compile_options(${_target} PRIVATE
        "$<$<COMPILE_LANGUAGE:CXX>:-O0;-ffunction-sections;-fdata-sections>")
endforeach()
list(GET _libraries -1 _lowest)
target_sources(${_lowest} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/unused_code_canary.cpp)

target_link_options(Quillet PRIVATE -Wl,--gc-sections -Wl,--print-gc-sections
    -Wl,-T,${QUILLET_UNUSED_CODE_SCRIPT} -Wl,--whole-archive)
foreach(_library ${_libraries})
    target_link_options(Quillet PRIVATE $<TARGET_FILE:${_library}>)
endforeach()
target_link_options(Quillet PRIVATE -Wl,--no-whole-archive)
set_target_properties(Quillet PROPERTIES CXX_LINKER_LAUNCHER
    "/bin/sh;${CMAKE_CURRENT_LIST_DIR}/link_report.sh;${CMAKE_BINARY_DIR}/unused-sections.txt")
set_property(TARGET Quillet APPEND PROPERTY LINK_DEPENDS ${QUILLET_UNUSED_CODE_SCRIPT})
