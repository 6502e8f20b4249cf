# libfaketime, preloaded straight into a program under test to pin its clock. The faketime
# wrapper is not used: it keeps named semaphores that a killed run leaves behind, and a later
# run whose process number matches then fails to start.
find_file(YOUBI_LIBFAKETIME libfaketime.so.1
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/faketime /usr/lib/faketime /usr/lib64/faketime)
if(NOT YOUBI_LIBFAKETIME)
    set(YOUBI_LIBFAKETIME "")
endif()

# youbi_add_tests(<libraries...> [GUI]): every *_test.cpp of the calling folder becomes one
# test executable, registered test by test with CTest.
function(youbi_add_tests)
    cmake_parse_arguments(arg "GUI" "" "LIBS" ${ARGN})
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
    file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    foreach(source IN LISTS test_sources)
        get_filename_component(name ${source} NAME_WE)
        add_executable(${name} ${source} ${support_sources})
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}
            ${PROJECT_SOURCE_DIR}/tests/support)
        if(arg_GUI)
            target_link_libraries(${name} PRIVATE ${arg_LIBS} youbi_qt_test_main GTest::gmock)
            gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS gui)
        else()
            target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest_main GTest::gmock)
            gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
        endif()
    endforeach()
endfunction()
