# Copies SOURCE to TARGET when SOURCE exists and TARGET does not (cmake -P).
if(EXISTS ${SOURCE} AND NOT EXISTS ${TARGET})
  configure_file(${SOURCE} ${TARGET} COPYONLY)
  message(STATUS "Installed the default ${TARGET}")
endif()
