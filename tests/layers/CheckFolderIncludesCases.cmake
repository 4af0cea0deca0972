# Runs CheckFolderIncludes.cmake on small trees, each with one planted include, and fails
# when it lets a forbidden include through or refuses an allowed one.
# cmake -DCHECK=<CheckFolderIncludes.cmake> -DWORK_DIR=<scratch folder> -P CheckFolderIncludesCases.cmake
set(LAYERS platform settings lock web chrome ui app)
# file | include line's target | what the check must do
set(CASES
  "web/View.cpp|<webkit/webkit.h>|accept"
  "web/deeper/Part.h|<libsoup/soup.h>|accept"
  "chrome/Shot.cpp|<webkit/webkit.h>|refuse"
  "platform/Element.cpp|<libsoup/soup.h>|refuse"
  "ui/Window.h|<jsc/jsc.h>|refuse"
  "chrome/Rows.cpp|<gtkmm/button.h>|accept"
  "lock/Page.cpp|<adwaita.h>|accept"
  "settings/Store.cpp|<glib.h>|accept"
  "settings/PasswordHash.cpp|<openssl/evp.h>|accept"
  "platform/PasswordHash.cpp|<openssl/evp.h>|refuse"
  "settings/PasswordRecord.h|<openssl/evp.h>|refuse"
  "settings/Store.cpp|<openssl/rand.h>|refuse"
  "platform/PngEncoder.cpp|<png.h>|refuse"
  "chrome/Screenshot.cpp|<png.h>|refuse"
  "web/Client.cpp|\"lock/Navigator.h\"|accept"
  "lock/Reset.cpp|\"web/WebView.h\"|refuse"
  "platform/Layout.cpp|\"app/App.h\"|refuse")

set(wrong "")
set(n 0)
foreach(case IN LISTS CASES)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 target)
  list(GET fields 2 expected)
  math(EXPR n "${n} + 1")
  set(tree ${WORK_DIR}/case-${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${file} "#include ${target}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} "-DLAYERS=${LAYERS}" -P ${CHECK}
    RESULT_VARIABLE refused OUTPUT_QUIET ERROR_QUIET)
  if(refused AND expected STREQUAL "accept")
    string(APPEND wrong "  refused ${file}: #include ${target}\n")
  elseif(NOT refused AND expected STREQUAL "refuse")
    string(APPEND wrong "  accepted ${file}: #include ${target}\n")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
if(wrong)
  message(FATAL_ERROR "The include check judged wrongly:\n${wrong}")
endif()
