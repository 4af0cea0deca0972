# VELUNAR_SANITIZE=ON builds every target with AddressSanitizer and
# UndefinedBehaviorSanitizer. Any finding ends the process at once with
# VELUNAR_SANITIZER_EXIT_CODE, so the test that started it fails.
option(VELUNAR_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# A status of its own, so that the tests tell a sanitizer report from the
# application's own exit statuses (such as 2 for a bad certificate file).
set(VELUNAR_SANITIZER_EXIT_CODE 86)

if(VELUNAR_SANITIZE)
  # No vptr check: WebKit is built without RTTI and calls the standard library's
  # shared_ptr code compiled into our programs, which then finds no type
  # information on WebKit's own objects.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
  # Leak detection is off: GTK, GLib's type system, fontconfig, Mesa and WebKit
  # keep allocations for the whole life of the process and never free them, so
  # every GUI run would end in hundreds of "leaks" that no suppression list keeps
  # up with across toolkit versions. The build is for memory errors and
  # undefined behaviour while the program runs.
  add_library(velunar_sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerDefaults.c)
  target_compile_definitions(velunar_sanitizer_defaults PRIVATE
    VELUNAR_ASAN_OPTIONS="detect_leaks=0:exitcode=${VELUNAR_SANITIZER_EXIT_CODE}"
    VELUNAR_UBSAN_OPTIONS="print_stacktrace=1:exitcode=${VELUNAR_SANITIZER_EXIT_CODE}")
  link_libraries(velunar_sanitizer_defaults)
endif()
