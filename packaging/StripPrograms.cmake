# Run by CPack before it builds the package: strips the programs in the
# staged usr/bin and the print module beside them as Debian's packaging tools
# do (no debugging symbols, no comment or note sections).
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
if(NOT programs)
  file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
endif()
if(NOT programs)
  message(FATAL_ERROR "no program found to strip in the staged package")
endif()
file(GLOB_RECURSE modules "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/libexec/qx400-settings/*.so"
     "${CPACK_TEMPORARY_DIRECTORY}/*/libexec/qx400-settings/*.so")
list(REMOVE_DUPLICATES modules)
foreach(program ${programs} ${modules})
  execute_process(COMMAND ${CPACK_STRIP_COMMAND} --remove-section=.comment --remove-section=.note --strip-unneeded
                          ${program} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip failed on ${program}")
  endif()
endforeach()
