# `cpack -G DEB` in the build folder: veltrix_<version>_<arch>.deb from the
# install rules (cmake/Install.cmake), its dependencies found by
# dpkg-shlibdeps, binaries stripped.
set(VELTRIX_PACKAGE_MAINTAINER "Veltrix developers <veltrix@example.org>"
    CACHE STRING "Maintainer field of the Debian package: Name <address>")

# The changelog's date as Debian writes it ("Sun, 13 Dec 2026 00:00:00 +0000")
# from the ISO release date; the weekday by Zeller's congruence.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" matched "${VELTRIX_RELEASE_DATE}")
if(NOT matched)
  message(FATAL_ERROR "VELTRIX_RELEASE_DATE must read YYYY-MM-DD, not '${VELTRIX_RELEASE_DATE}'")
endif()
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "1${CMAKE_MATCH_2} - 100")
set(day_text ${CMAKE_MATCH_3})
math(EXPR day "1${CMAKE_MATCH_3} - 100")
set(zeller_month ${month})
set(zeller_year ${year})
if(month LESS 3)
  math(EXPR zeller_month "${month} + 12")
  math(EXPR zeller_year "${year} - 1")
endif()
math(EXPR weekday "(${day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} % 100 + (${zeller_year} % 100) / 4 + (${zeller_year} / 100) / 4 + 5 * (${zeller_year} / 100)) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
math(EXPR month_index "${month} - 1")
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET month_names ${month_index} month_name)
set(VELTRIX_RELEASE_DATE_RFC2822 "${weekday_name}, ${day_text} ${month_name} ${year} 00:00:00 +0000")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrix)
set(CPACK_PACKAGE_VENDOR "The Veltrix developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "navigable table of contents for a folder of web pages")
set(CPACK_PACKAGE_DESCRIPTION
    "Veltrix walks a folder of web files and builds a table of contents for the\n"
    "pages you pick: a collapsible HTML index page, a frameset or an HTML Help\n"
    "contents file. Each entry is titled by its file name, the page's TITLE or\n"
    "its first heading, and Previous/Contents/Next links can be added to every\n"
    "page.\n"
    "\n"
    "The package holds the desktop program (veltrix) and the command-line\n"
    "program for build scripts (veltrix-cli).")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELTRIX_PACKAGE_MAINTAINER}")
if(VELTRIX_HOME_PAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELTRIX_HOME_PAGE}")
endif()
include(CPack)
