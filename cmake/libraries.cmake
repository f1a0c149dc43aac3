# The installed libraries. scripts/install-deps.sh provides them.

add_library(prebuilt_libraries INTERFACE)
foreach(name z lzma bearssl)
  find_library(FOYER_LIB_${name} lib${name}.a)
  if(NOT FOYER_LIB_${name})
    message(FATAL_ERROR "lib${name}.a is missing: run `make deps`")
  endif()
  target_link_libraries(prebuilt_libraries INTERFACE ${FOYER_LIB_${name}})
endforeach()

# Skia, with what it needs of an operating system redirected to toolkit/graphics/skia_runtime.cc.
set(skia_imports ${PROJECT_SOURCE_DIR}/cmake/skia_imports.txt)
set(skia_archive ${PROJECT_BINARY_DIR}/libskia.a)
if(NOT EXISTS ${FOYER_DEPS}/skia/libskia.a)
  message(FATAL_ERROR "Skia is missing: run `make deps`")
endif()
add_custom_command(OUTPUT ${skia_archive}
  COMMAND llvm-objcopy-19 --redefine-syms=${skia_imports} ${FOYER_DEPS}/skia/libskia.a ${skia_archive}
  DEPENDS ${skia_imports} ${FOYER_DEPS}/skia/libskia.a)
add_custom_target(skia_archive DEPENDS ${skia_archive})
add_library(skia STATIC IMPORTED GLOBAL)
set_target_properties(skia PROPERTIES IMPORTED_LOCATION ${skia_archive})
add_dependencies(skia skia_archive)
add_library(newlib INTERFACE)
target_link_libraries(newlib INTERFACE ${FOYER_DEPS}/newlib/libm.a ${FOYER_DEPS}/newlib/libc.a)
