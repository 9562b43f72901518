# kovelta_folder(<name> [USES <folder>...])
#
# Makes the library kovelta_<name> of src/<name>/. A folder's headers are offered under an include
# root of their own, so including a folder that is not among USES fails to compile.
function(kovelta_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 folder "" "" USES)
  set(directory ${PROJECT_SOURCE_DIR}/src/${name})
  set(include_root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${directory} ${include_root}/${name} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  add_library(kovelta_${name} STATIC ${sources})
  target_include_directories(kovelta_${name} PUBLIC ${include_root})
  list(TRANSFORM folder_USES PREPEND kovelta_)
  target_link_libraries(kovelta_${name} PUBLIC ${folder_USES})
endfunction()
