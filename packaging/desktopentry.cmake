# Run by `cmake --install`: writes the desktop entry for the prefix being installed to and
# installs it. Set by the caller: ORBELIA_APP_ID, ORBELIA_DESKTOP_TEMPLATE, ORBELIA_DESKTOP_DIR
# (where the entry is written first, one folder per prefix, as installs may run side by side).
set(launcher "${CMAKE_INSTALL_PREFIX}/bin/orbelia")

# Exec quotes the launcher, so that a prefix with blanks works: inside the quotes a backslash,
# double quote, backquote and dollar sign take a backslash, and a percent sign is doubled. Every
# value of the file then doubles its backslashes (the escaping of all desktop entry strings).
set(exec "${launcher}")
foreach(special "\\" "\"" "`" "$")
  string(REPLACE "${special}" "\\${special}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
set(ORBELIA_DESKTOP_EXEC "\"${exec}\"")
string(REPLACE "\\" "\\\\" ORBELIA_LAUNCHER "${launcher}")

string(MD5 prefix_id "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${ORBELIA_DESKTOP_DIR}/${prefix_id}/${ORBELIA_APP_ID}.desktop")
configure_file("${ORBELIA_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
file(REMOVE_RECURSE "${ORBELIA_DESKTOP_DIR}/${prefix_id}")
