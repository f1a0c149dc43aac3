# The pictures of POST. The engine decodes no PNG and blends nothing, so they are bitmaps on black.

function(foyer_logo file name width height)
  set(drawing ${CMAKE_CURRENT_SOURCE_DIR}/logos/${name}.svg)
  set(theme ${PROJECT_SOURCE_DIR}/toolkit/widgets/theme.h)
  set(bitmap ${FOYER_GENERATED}/${name}.bmp)
  add_custom_command(OUTPUT ${bitmap}
    COMMAND make_bitmap ${drawing} ${theme} ${width} ${height} ${PROJECT_SOURCE_DIR}/build/artwork ${bitmap}
    DEPENDS make_bitmap ${drawing} ${theme})
  foyer_volume_file(data ${file} raw ${bitmap})
endfunction()

foyer_logo(PostLogoFileGuid boot_logo 360 260)
foyer_logo(TextLogoFileGuid text_logo 240 76)
foyer_logo(SetupHintFileGuid setup_hint 1200 180)
