# UEFI images and the firmware volume.

if(FOYER_BUILD STREQUAL "firmware")
  # Objects rather than an archive, so that they are linked ahead of the prebuilt libraries.
  foyer_sources(sources platform/firmware)
  list(FILTER sources EXCLUDE REGEX "/start\\.cc$")
  add_library(firmware_runtime OBJECT ${sources})
  target_link_libraries(firmware_runtime PUBLIC machine_flags)
endif()

# foyer_image(NAME driver|application ENTRY function LIBRARIES library... [STRINGS package_list])
#
# Makes NAME.efi in the build folder. ENTRY is an image entry point in namespace foyer. On the host the file only
# holds the name, by which the simulated firmware finds the code in its own process.
function(foyer_image name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "ENTRY;STRINGS" "LIBRARIES")
  set(image ${PROJECT_BINARY_DIR}/${name}.efi)
  if(NOT FOYER_BUILD STREQUAL "firmware")
    file(CONFIGURE OUTPUT ${image} CONTENT "host image: ${name}\n")
    return()
  endif()
  add_executable(${name}.elf ${PROJECT_SOURCE_DIR}/platform/firmware/start.cc)
  set_target_properties(${name}.elf PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_compile_definitions(${name}.elf PRIVATE FOYER_ENTRY=${arg_ENTRY})
  target_link_libraries(${name}.elf PRIVATE firmware_runtime ${arg_LIBRARIES} platform newlib)
  target_link_options(${name}.elf PRIVATE -nostdlib -static-pie -Wno-unused-command-line-argument
    "LINKER:-e,FirmwareStart,-z,norelro,-z,separate-loadable-segments")
  add_custom_command(OUTPUT ${image}
    COMMAND make_pe ${image} ${kind} $<TARGET_FILE:${name}.elf> ${arg_STRINGS}
    DEPENDS make_pe ${name}.elf ${arg_STRINGS})
  add_custom_target(${name}_image ALL DEPENDS ${image})
endfunction()

# foyer_volume_file(driver|application|data NAME (pe32|raw|freeform PATH)...)
#
# Adds a file to foyer.fv. NAME is a constant of platform/firmware_files.h.
function(foyer_volume_file kind name)
  set(inputs ${ARGN})
  list(FILTER inputs INCLUDE REGEX "/")
  add_custom_target(volume_file_${name} DEPENDS ${inputs})
  set_property(GLOBAL APPEND PROPERTY volume_arguments ${kind} ${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY volume_inputs ${inputs} volume_file_${name})
endfunction()

# Makes foyer.fv of all files added so far.
function(foyer_volume)
  get_property(arguments GLOBAL PROPERTY volume_arguments)
  get_property(inputs GLOBAL PROPERTY volume_inputs)
  set(volume ${PROJECT_BINARY_DIR}/foyer.fv)
  set(names ${PROJECT_SOURCE_DIR}/platform/firmware_files.h)
  add_custom_command(OUTPUT ${volume}
    COMMAND make_volume ${volume} ${names} ${arguments}
    DEPENDS make_volume ${names} ${inputs})
  add_custom_target(volume ALL DEPENDS ${volume})
endfunction()
