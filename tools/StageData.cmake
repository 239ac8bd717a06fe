# Lays the data set out in one folder: data/ plus the generators' outputs.
# Run by the build (cmake -P) with DATA_DIR, GENERATED_DIR, GENERATED_LIST
# (a file of generated names, one per line) and STAGE_DIR.  The folder is made
# afresh each time, so a file removed from data/ leaves the archive too.
file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${STAGE_DIR})
file(COPY ${DATA_DIR}/ DESTINATION ${STAGE_DIR})
# The default key map is a plain file beside the game (the player's bindings
# are saved over it), never an archive item by that name; the archive keeps a
# copy of it as "default_keymap.cfg", the keys played with when "keymap.cfg"
# is there but cannot be read.
file(RENAME ${STAGE_DIR}/keymap.cfg ${STAGE_DIR}/default_keymap.cfg)
file(STRINGS ${GENERATED_LIST} generated)
foreach(name ${generated})
  if(EXISTS ${STAGE_DIR}/${name})
    message(FATAL_ERROR "${name} is made by a generator and also present in data/ or made twice")
  endif()
  get_filename_component(folder ${STAGE_DIR}/${name} DIRECTORY)
  file(COPY ${GENERATED_DIR}/${name} DESTINATION ${folder})
endforeach()
