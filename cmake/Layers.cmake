# add_layer(<folder> [USES <folder>...] [LIBRARIES <target>...])
#
# Makes the files of src/<folder> a library named after the folder ("platform/qt" gives
# platform_qt). The build fails when one of them includes a header of a layer that it doesn't use,
# directly or through another, in whichever form the preprocessor takes. Outside LIBRARIES stay
# private to the layer.

# What reads the includes, built before the layers that it checks.
add_executable(check_includes ${CMAKE_CURRENT_LIST_DIR}/check_includes.cpp)

function(add_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LIBRARIES")
  string(REPLACE "/" "_" target ${folder})
  string(REPLACE "/" "_" used_targets "${arg_USES}")

  set(reachable ${folder})
  foreach(used IN LISTS used_targets)
    get_target_property(below ${used} REACHABLE_LAYERS)
    list(APPEND reachable ${below})
  endforeach()
  list(REMOVE_DUPLICATES reachable)

  file(GLOB files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(checked ${CMAKE_CURRENT_BINARY_DIR}/${target}.checked)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND check_includes ${PROJECT_SOURCE_DIR}/src ${reachable} -- ${files}
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${files} check_includes
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)

  add_library(${target} STATIC ${files} ${checked})
  set_target_properties(${target} PROPERTIES REACHABLE_LAYERS "${reachable}" LINKER_LANGUAGE CXX)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${used_targets} PRIVATE ${arg_LIBRARIES})
endfunction()
