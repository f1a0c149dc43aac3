# The board's forms: their string ids, the generator that holds their description, and what it generates.
# The sources in pages/ belong to the generator; all others here belong to the board.

set(folder ${CMAKE_CURRENT_LIST_DIR})
set(FOYER_SETUP_DATABASE ${FOYER_GENERATED}/setup_database.bin)
set(embedded ${FOYER_GENERATED}/board_forms.hii ${FOYER_GENERATED}/board_defaults.nvar)
file(GLOB form_strings CONFIGURE_DEPENDS ${folder}/strings/*.txt)

add_custom_command(OUTPUT ${FOYER_GENERATED}/board_strings/forms.h
  COMMAND make_form_ids ${folder}/strings ${FOYER_GENERATED}/board_strings
  DEPENDS make_form_ids ${form_strings})
add_custom_target(form_ids DEPENDS ${FOYER_GENERATED}/board_strings/forms.h)

foyer_sources(pages ${folder}/pages)
add_executable(make_forms ${pages} ${folder}/variable_list.cc)
target_link_libraries(make_forms PRIVATE tools)
target_compile_options(make_forms PRIVATE -O0)
add_dependencies(make_forms form_ids)

add_custom_command(OUTPUT ${embedded} ${FOYER_SETUP_DATABASE}
  COMMAND make_forms ${folder}/strings ${embedded} ${FOYER_SETUP_DATABASE}
  DEPENDS make_forms ${form_strings})
add_custom_target(generated_forms DEPENDS ${embedded} ${FOYER_SETUP_DATABASE})

file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cc)
add_library(board_forms STATIC ${sources})
target_link_libraries(board_forms PUBLIC platform)
target_compile_options(board_forms PRIVATE --embed-dir=${FOYER_GENERATED} -Wno-c23-extensions)
set_source_files_properties(${folder}/board_forms.cc PROPERTIES OBJECT_DEPENDS "${embedded}")
# The compiler cache does not hash what #embed reads, and would hand back objects that hold the old forms.
set_target_properties(board_forms PROPERTIES CXX_COMPILER_LAUNCHER "")
add_dependencies(board_forms generated_forms)
