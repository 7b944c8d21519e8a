# Fails when a source file includes a header of a layer above its own.
# The libraries form one line, each seeing only itself and those below:
#   base -> platform -> model -> generate, projectfile -> app -> cli, views -> gui
# and inside the model its folders form a line of their own:
#   settings -> i18n -> project -> project/index
# Run as: cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers: SOURCE_DIR not set")
endif()

# The layer each folder of src/ belongs to, longest folder first.
set(FOLDERS ui/views ui cli app projectfile generate project/index project i18n settings platform
    base)
set(LIBRARY_ui/views views)
set(LIBRARY_ui gui)
set(LIBRARY_cli cli)
set(LIBRARY_app app)
set(LIBRARY_projectfile projectfile)
set(LIBRARY_generate generate)
set(LIBRARY_project/index model/project/index)
set(LIBRARY_project model/project)
set(LIBRARY_i18n model/i18n)
set(LIBRARY_settings model/settings)
set(LIBRARY_platform platform)
set(LIBRARY_base base)

# What each layer may include: itself and the layers below it.
set(SEES_base base)
set(SEES_platform ${SEES_base} platform)
set(SEES_model/settings ${SEES_platform} model/settings)
set(SEES_model/i18n ${SEES_model/settings} model/i18n)
set(SEES_model/project ${SEES_model/i18n} model/project)
set(SEES_model/project/index ${SEES_model/project} model/project/index)
set(SEES_model ${SEES_model/project/index})
set(SEES_generate ${SEES_model} generate)
set(SEES_projectfile ${SEES_model} projectfile)
set(SEES_app ${SEES_model} generate projectfile app)
set(SEES_cli ${SEES_app} cli)
set(SEES_views ${SEES_app} views)
set(SEES_gui ${SEES_views} gui)

function(library_of path out)
  foreach(folder ${FOLDERS})
    if(path MATCHES "^${folder}/")
      set(${out} ${LIBRARY_${folder}} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(violations "")
foreach(source ${sources})
  library_of(${source} library)
  if(NOT library)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
    library_of(${header} included)
    if(NOT included)
      # A header beside the source, found through its own folder.
      get_filename_component(folder ${source} DIRECTORY)
      library_of(${folder}/${header} included)
    endif()
    if(included AND NOT included IN_LIST SEES_${library})
      list(APPEND violations "  src/${source} (${library}) includes ${header} (${included})")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" text)
  message(FATAL_ERROR "A library includes a header of a library above it:\n${text}")
endif()
