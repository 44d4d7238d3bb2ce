# mathgame_library(NAME [DEPS dep...]): a static library of every .cpp below
# the calling folder, with src/ as the include root.
function(mathgame_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# mathgame_tests(NAME LIBS...): one GoogleTest executable of every .cpp below
# the calling folder, registered with CTest.
function(mathgame_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    MATHGAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    MATHGAME_SHARED_DATA_DIR="${PROJECT_SOURCE_DIR}/../shared/data")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "MATHGAME_HEADLESS=1")
endfunction()

# mathgame_bench(NAME LIBS...): one Google Benchmark program per .cpp file
# below the calling folder.
function(mathgame_bench prefix)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(src ${sources})
    get_filename_component(stem ${src} NAME_WE)
    add_executable(bench_${prefix}_${stem} ${src})
    target_link_libraries(bench_${prefix}_${stem} PRIVATE ${ARGN} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(bench_${prefix}_${stem} PRIVATE
      MATHGAME_SHARED_DATA_DIR="${PROJECT_SOURCE_DIR}/../shared/data")
  endforeach()
endfunction()
