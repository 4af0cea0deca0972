# Fails when a folder includes a folder above it (which is also how folders would
# form a circle), or when a file includes a library reserved to other files: the web
# engine (WebKit, JavaScriptCore, libsoup) is web/'s alone, OpenSSL the password
# hashing's; libpng is no one's (GDK saves pictures). GTK, gtkmm, GLib and libadwaita
# are free to all.
# cmake -DSOURCE_DIR=<checkout> -DLAYERS="platform;settings;..." -P CheckFolderIncludes.cmake

# Each reserved library: its include pattern and where it may be included (a folder
# ends with "/", anything else is a file).
set(RESERVED engine openssl png)
set(engine_HEADERS "webkit/|jsc/|libsoup/")
set(engine_ALLOWED "web/")
set(openssl_HEADERS "openssl/")
set(openssl_ALLOWED "settings/PasswordHash.cpp")
set(png_HEADERS "png\\.h")
set(png_ALLOWED "")

function(allowed_in shown allowed out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(place IN LISTS allowed)
    if(shown STREQUAL place OR (place MATCHES "/$" AND shown MATCHES "^${place}"))
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(problems "")
foreach(layer IN LISTS LAYERS)
  list(FIND LAYERS ${layer} rank)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h.in)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
        list(FIND LAYERS ${CMAKE_MATCH_1} included)
        if(included GREATER rank)
          string(APPEND problems "  ${shown}: ${line} (${CMAKE_MATCH_1}/ is above ${layer}/)\n")
        endif()
      endif()
      foreach(library IN LISTS RESERVED)
        if(line MATCHES "#[ \t]*include[ \t]*[\"<](${${library}_HEADERS})")
          allowed_in(${shown} "${${library}_ALLOWED}" ok)
          if(NOT ok)
            string(REPLACE ";" ", " places "${${library}_ALLOWED}")
            string(APPEND problems "  ${shown}: ${line} (only ${places} may include it)\n")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(problems)
  string(REPLACE ";" " < " order "${LAYERS}")
  message(FATAL_ERROR "Includes against the layers (${order}) or the reserved libraries:\n${problems}")
endif()
