# kelvo_use_utf8_on_windows(<target>)
#
# On Windows, embeds an application manifest that makes UTF-8 the process's
# active code page (Windows 10 1903 and later), so command-line arguments
# arrive in main() as UTF-8 rather than as "?" for every character outside
# the legacy code page. Does nothing on other platforms.
#
# Include this file from the top-level CMakeLists.txt: the resource compiler
# can only be enabled at file scope.
if(WIN32)
  enable_language(RC)
endif()

set(KELVO_UTF8_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/windows/utf8.manifest)

function(kelvo_use_utf8_on_windows target)
  if(NOT WIN32)
    return()
  endif()
  # windres resolves a relative file name against its working directory, so
  # the resource script names the manifest by its absolute path.
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_utf8_manifest.rc)
  file(WRITE ${resource}.in
    "// Generated: the application manifest of ${target}. Windows reads resource 1\n"
    "// of type 24 (RT_MANIFEST) when it starts the program.\n"
    "1 24 \"${KELVO_UTF8_MANIFEST}\"\n")
  configure_file(${resource}.in ${resource} COPYONLY)
  set_source_files_properties(${resource} PROPERTIES OBJECT_DEPENDS ${KELVO_UTF8_MANIFEST})
  target_sources(${target} PRIVATE ${resource})
endfunction()
