# Run by the install before it puts anything in place: records the DESTDIR (install_manifest.txt
# names the files without it) and adds each folder the install is to make, one that does not exist
# yet, for uninstall.cmake to remove once empty.
# Given: folders (relative to CMAKE_INSTALL_PREFIX, or absolute) and record (the file). A record
# of another DESTDIR or prefix is replaced.
set(head "destdir=$ENV{DESTDIR}" "prefix=${CMAKE_INSTALL_PREFIX}")
set(made)
if(EXISTS "${record}")
  file(STRINGS "${record}" lines)
  list(SUBLIST lines 0 2 recorded)
  if(recorded STREQUAL head)
    list(SUBLIST lines 2 -1 made)
  endif()
endif()
foreach(folder ${folders})
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  set(path "$ENV{DESTDIR}${folder}")
  # Up to the first folder that exists; with DESTDIR, never DESTDIR itself.
  while(NOT EXISTS "${path}" AND NOT path STREQUAL "$ENV{DESTDIR}" AND NOT path STREQUAL "/")
    list(APPEND made "${path}")
    get_filename_component(path "${path}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" text)
list(JOIN head "\n" head)
file(WRITE "${record}" "${head}\n${text}\n")
