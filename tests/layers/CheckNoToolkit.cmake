# Fails when the binary needs a toolkit library (GTK, GDK, WebKit, libadwaita).
# cmake -DBINARY=<file> -P CheckNoToolkit.cmake
execute_process(COMMAND readelf -d ${BINARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${BINARY}")
endif()
string(REGEX MATCHALL "\\[lib(gtk|gdk|webkit|javascriptcore|adwaita)[^]]*\\]" toolkit "${dynamic}")
if(toolkit)
  message(FATAL_ERROR "${BINARY} needs the toolkit: ${toolkit}")
endif()
