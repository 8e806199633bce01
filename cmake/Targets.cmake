include(GoogleTest)

# trelm_glob(VAR DIR...): every source and header below the folders.
function(trelm_glob var)
    set(patterns)
    foreach(dir IN LISTS ARGN)
        list(APPEND patterns ${dir}/*.cpp ${dir}/*.h)
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${var} ${files} PARENT_SCOPE)
endfunction()

# trelm_glob_qml(VAR DIR...): every QML file below the folders, by the same rule, named from the current source
# folder as a QML module takes them.
function(trelm_glob_qml var)
    set(patterns)
    foreach(dir IN LISTS ARGN)
        list(APPEND patterns ${dir}/*.qml)
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    set(${var} ${files} PARENT_SCOPE)
endfunction()

# trelm_add_test(NAME [QT] DIRS dir... LIBRARIES target...): a GoogleTest program, each case run in its own process.
# With QT, a QGuiApplication that draws offscreen lives for the whole run. PREFIX goes before each case's name.
function(trelm_add_test name)
    cmake_parse_arguments(arg "QT" "PREFIX" "DIRS;LIBRARIES" ${ARGN})
    trelm_glob(sources ${arg_DIRS})
    add_executable(test-${name} ${sources})
    target_include_directories(test-${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    if(arg_QT)
        target_link_libraries(test-${name} PRIVATE ${arg_LIBRARIES} trelm_qt_test_main GTest::gmock GTest::gtest)
    else()
        target_link_libraries(test-${name} PRIVATE ${arg_LIBRARIES} GTest::gmock GTest::gtest_main)
    endif()
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_PREFIX "${arg_PREFIX}" PROPERTIES LABELS ${name} TIMEOUT 600)
endfunction()

# trelm_add_benchmark(NAME SOURCES file... LIBRARIES target...): a program that ./bench runs.
function(trelm_add_benchmark name)
    cmake_parse_arguments(arg "" "" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(bench-${name} EXCLUDE_FROM_ALL ${arg_SOURCES})
    target_link_libraries(bench-${name} PRIVATE trelm_bench ${arg_LIBRARIES})
    add_dependencies(benchmarks bench-${name})
endfunction()
