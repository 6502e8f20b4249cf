# libfaketime, preloaded straight into a program under test to pin its clock. The faketime
# wrapper is not used: it keeps named semaphores that a killed run leaves behind, and a later
# run whose process number matches then fails to start.
find_file(YOUBI_LIBFAKETIME libfaketime.so.1
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/faketime /usr/lib/faketime /usr/lib64/faketime)
if(NOT YOUBI_LIBFAKETIME)
    set(YOUBI_LIBFAKETIME "")
endif()

# youbi_add_tests(TESTS <names...> LIBS <libraries...> [SUPPORT <sources...>] [GUI]): each
# named test becomes one executable from <name>.cpp of the calling folder (with the SUPPORT
# sources), registered test by test with CTest. GUI tests get a QApplication on the
# offscreen platform; the others run without Qt. A cross build registers each program as
# one test.
function(youbi_add_tests)
    cmake_parse_arguments(arg "GUI" "" "TESTS;LIBS;SUPPORT" ${ARGN})
    foreach(name IN LISTS arg_TESTS)
        add_executable(${name} ${name}.cpp ${arg_SUPPORT})
        target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
        if(CMAKE_CROSSCOMPILING)
            # One CTest test per program, started through the emulator (Wine): each start
            # of a program there costs far more than running all of its tests.
            target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main GTest::gmock)
            add_test(NAME ${name} COMMAND ${name})
        elseif(arg_GUI)
            target_link_libraries(${name} PRIVATE ${arg_LIBS} youbi_qt_test_main GTest::gmock)
            gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS gui)
        else()
            target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main GTest::gmock)
            gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
        endif()
    endforeach()
endfunction()
