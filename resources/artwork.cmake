# The image package and the headers that name its ids. artwork/README.md explains the manifests.

set(artwork ${CMAKE_CURRENT_SOURCE_DIR}/artwork)
file(GLOB manifests CONFIGURE_DEPENDS ${artwork}/*.txt)
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${artwork}/*.svg)
set(theme ${PROJECT_SOURCE_DIR}/toolkit/widgets/theme.h)

list(TRANSFORM manifests REPLACE ".*/(.*)\\.txt" "${FOYER_GENERATED}/images/\\1.h" OUTPUT_VARIABLE id_headers)
add_custom_command(OUTPUT ${id_headers}
  COMMAND make_artwork ids ${artwork} ${FOYER_GENERATED}/images
  DEPENDS make_artwork ${manifests})
add_custom_target(image_ids DEPENDS ${id_headers})

# Both builds share the rendered pictures, so each is drawn once.
add_custom_command(OUTPUT ${FOYER_GENERATED}/images.pak
  COMMAND make_artwork package ${artwork} ${FOYER_DEPS}/lucide/icons ${theme}
    ${PROJECT_SOURCE_DIR}/build/artwork ${FOYER_GENERATED}/images.pak
  DEPENDS make_artwork ${manifests} ${drawings} ${theme})
foyer_volume_file(data ImagePackageGuid raw ${FOYER_GENERATED}/images.pak)
