# Install rules in the usual layout under the prefix:
#   bin/veltrix, bin/veltrix-cli
#   share/veltrix/{Images,Languages,help,tips.tps}  (ResourceFolder() finds
#       it from bin/ by VELTRIX_RESOURCES_FROM_PROGRAM)
#   share/applications/veltrix.desktop, share/icons/hicolor/<size>/apps,
#   share/metainfo, share/man/man1, share/doc/veltrix/{copyright,changelog.gz}
set(VELTRIX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VELTRIX_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)

# The AppStream id; the desktop entry keeps its short name (launchable).
set(VELTRIX_APPSTREAM_ID "org.veltrix.Veltrix" CACHE STRING "AppStream component id")
# Where the metainfo's screenshots live: <url>/<name>.png as scripts/screenshots
# names them. Empty leaves screenshots out.
set(VELTRIX_SCREENSHOTS_URL "" CACHE STRING "Address of the folder of published screenshots")

install(TARGETS veltrix-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET veltrix)
  install(TARGETS veltrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(DIRECTORY ${VELTRIX_RESOURCE_DIR}/Images ${VELTRIX_RESOURCE_DIR}/Languages
        DESTINATION ${VELTRIX_INSTALL_RESOURCE_DIR})
install(FILES ${VELTRIX_RESOURCE_DIR}/tips.tps DESTINATION ${VELTRIX_INSTALL_RESOURCE_DIR})
# The help as the build wrote it: our pages with their navigation links and
# the contents page.
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/help DESTINATION ${VELTRIX_INSTALL_RESOURCE_DIR})

# The AppStream metainfo: the home page and screenshots when they are set,
# their addresses as XML text.
function(xml_text out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
xml_text(home_page "${VELTRIX_HOME_PAGE}")
xml_text(screenshots_url "${VELTRIX_SCREENSHOTS_URL}")
set(VELTRIX_METAINFO_URLS "")
if(VELTRIX_HOME_PAGE)
  string(APPEND VELTRIX_METAINFO_URLS "  <url type=\"homepage\">${home_page}</url>\n")
endif()
if(VELTRIX_SCREENSHOTS_URL)
  string(APPEND VELTRIX_METAINFO_URLS "  <screenshots>\n")
  foreach(shot "4-index-created|The index of a site, ready to reorder, rename and write"
               "3-files-ticked|Picking the pages of a site by folder and file type"
               "10-options-2|The look of the index page and its pictures")
    string(REPLACE "|" ";" shot "${shot}")
    list(GET shot 0 name)
    list(GET shot 1 caption)
    set(type "")
    if(VELTRIX_METAINFO_URLS MATCHES "<screenshots>\n$")
      set(type " type=\"default\"")
    endif()
    string(APPEND VELTRIX_METAINFO_URLS "    <screenshot${type}>\n"
           "      <caption>${caption}</caption>\n"
           "      <image>${screenshots_url}/${name}.png</image>\n"
           "    </screenshot>\n")
  endforeach()
  string(APPEND VELTRIX_METAINFO_URLS "  </screenshots>\n")
endif()
string(REGEX REPLACE "\n$" "" VELTRIX_METAINFO_URLS "${VELTRIX_METAINFO_URLS}")
set(VELTRIX_METAINFO ${VELTRIX_PACKAGING_BUILD_DIR}/${VELTRIX_APPSTREAM_ID}.metainfo.xml)
configure_file(${VELTRIX_PACKAGING_DIR}/org.veltrix.Veltrix.metainfo.xml.in ${VELTRIX_METAINFO} @ONLY)

# Desktop integration, with the desktop program.
if(TARGET veltrix)
  install(FILES ${VELTRIX_RESOURCE_DIR}/desktop/veltrix.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  file(GLOB VELTRIX_ICONS ${VELTRIX_RESOURCE_DIR}/ui/veltrix-*.png)
  foreach(icon ${VELTRIX_ICONS})
    string(REGEX MATCH "veltrix-([0-9]+)\\.png$" matched "${icon}")
    set(size ${CMAKE_MATCH_1})
    install(FILES ${icon} RENAME veltrix.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${VELTRIX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# Manual pages, compressed as Debian asks (gzip -9n: no name, no time).
# veltrix-cli's page takes its commands and options from the program's own
# --help, so it lists whatever the program takes.
set(VELTRIX_MAN_DIR ${VELTRIX_PACKAGING_BUILD_DIR}/man)
configure_file(${VELTRIX_PACKAGING_DIR}/veltrix.1.in ${VELTRIX_MAN_DIR}/veltrix.1 @ONLY)
add_custom_command(
  OUTPUT ${VELTRIX_MAN_DIR}/veltrix-cli.1
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          ${CMAKE_COMMAND} -DCLI=$<TARGET_FILE:veltrix-cli>
          -DTEMPLATE=${VELTRIX_PACKAGING_DIR}/veltrix-cli.1.in -DOUTPUT=${VELTRIX_MAN_DIR}/veltrix-cli.1
          -DPROJECT_VERSION=${PROJECT_VERSION} -DVELTRIX_RELEASE_DATE=${VELTRIX_RELEASE_DATE}
          -P ${CMAKE_SOURCE_DIR}/cmake/CliManPage.cmake
  DEPENDS veltrix-cli ${VELTRIX_PACKAGING_DIR}/veltrix-cli.1.in ${CMAKE_SOURCE_DIR}/cmake/CliManPage.cmake
  COMMENT "Writing veltrix-cli's manual page from its --help"
  VERBATIM)
configure_file(${VELTRIX_PACKAGING_DIR}/changelog.in ${VELTRIX_PACKAGING_BUILD_DIR}/doc/changelog @ONLY)
set(VELTRIX_COMPRESSED "")
foreach(file ${VELTRIX_MAN_DIR}/veltrix.1 ${VELTRIX_MAN_DIR}/veltrix-cli.1
             ${VELTRIX_PACKAGING_BUILD_DIR}/doc/changelog)
  add_custom_command(OUTPUT ${file}.gz
                     COMMAND gzip -9nkf ${file}
                     DEPENDS ${file}
                     VERBATIM)
  list(APPEND VELTRIX_COMPRESSED ${file}.gz)
endforeach()
add_custom_target(veltrix_packaging_files ALL DEPENDS ${VELTRIX_COMPRESSED})
install(FILES ${VELTRIX_MAN_DIR}/veltrix-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET veltrix)
  install(FILES ${VELTRIX_MAN_DIR}/veltrix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${VELTRIX_PACKAGING_DIR}/copyright ${VELTRIX_PACKAGING_BUILD_DIR}/doc/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltrix)
