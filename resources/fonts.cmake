# The fonts, cut down from WenQuanYi Micro Hei: its first face is proportional, its second has a fixed pitch.

set(FOYER_FONTS ${FOYER_GENERATED}/fonts)
set(FOYER_FONTS ${FOYER_FONTS} PARENT_SCOPE)
set(font_collection /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)

set(ascii 20-7E)
set(latin_and_cyrillic ${ascii},A0-17F,400-45F,490-491)
# Dashes, quotation marks, bullet, ellipsis, euro, degrees Celsius, trade mark, arrows, triangles.
set(symbols 2010-2026,20AC,2103,2122,2190-2193,25B2,25B6,25BC,25C0,FFFD)

# foyer_font(FILE FACE UNICODES [CHARACTER_LIST])
function(foyer_font file face unicodes)
  list(TRANSFORM ARGN PREPEND --unicodes-file= OUTPUT_VARIABLE more)
  add_custom_command(OUTPUT ${FOYER_FONTS}/${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FOYER_FONTS}
    COMMAND pyftsubset ${font_collection} --font-number=${face} --unicodes=${unicodes} ${more}
      --no-hinting --notdef-outline --name-IDs=* --drop-tables+=FFTM,GDEF,GPOS,GSUB,vhea,vmtx
      --output-file=${FOYER_FONTS}/${file}
    DEPENDS ${font_collection} ${ARGN}
    VERBATIM)
endfunction()

# The list changes only when a text brings a new character, so few edits cut the font again.
file(GLOB_RECURSE board_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/board/*)
add_custom_command(OUTPUT ${FOYER_FONTS}/characters.txt
  COMMAND list_characters ${FOYER_FONTS}/characters.txt ${string_sources} ${board_sources}
  DEPENDS list_characters ${string_sources} ${board_sources}
  COMMENT "Listing the characters that the texts use")

foyer_font(DroidSans.ttf 0 ${latin_and_cyrillic})
foyer_font(text.ttf 0 ${latin_and_cyrillic},${symbols} ${FOYER_FONTS}/characters.txt)
foyer_font(fixed_pitch.ttf 1 ${latin_and_cyrillic})
foyer_font(figures.ttf 0 ${ascii},B0)

# The glyphs of the texts' characters for the firmware's text console, from the proportional face.
set(FOYER_CONSOLE_FONT ${FOYER_FONTS}/console_font.hpk)
add_custom_command(OUTPUT ${FOYER_CONSOLE_FONT}
  COMMAND make_console_font ${FOYER_FONTS}/text.ttf ${FOYER_FONTS}/characters.txt ${FOYER_CONSOLE_FONT}
  DEPENDS make_console_font ${FOYER_FONTS}/text.ttf ${FOYER_FONTS}/characters.txt)

add_custom_target(embedded_font DEPENDS ${FOYER_FONTS}/DroidSans.ttf)
foyer_volume_file(data FontFileGuid1 raw ${FOYER_FONTS}/text.ttf)
foyer_volume_file(data FontFileGuid2 raw ${FOYER_FONTS}/fixed_pitch.ttf)
foyer_volume_file(data FontFileGuid3 raw ${FOYER_FONTS}/figures.ttf)
