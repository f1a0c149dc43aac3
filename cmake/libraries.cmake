# The installed libraries. scripts/install-deps.sh provides them.

add_library(prebuilt_libraries INTERFACE)
foreach(name z lzma bearssl)
  find_library(FOYER_LIB_${name} lib${name}.a)
  if(NOT FOYER_LIB_${name})
    message(FATAL_ERROR "lib${name}.a is missing: run `make deps`")
  endif()
  target_link_libraries(prebuilt_libraries INTERFACE ${FOYER_LIB_${name}})
endforeach()
