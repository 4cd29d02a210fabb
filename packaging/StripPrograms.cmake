# Run by CPack before it builds the package: strips the programs in the
# staged usr/bin as Debian's packaging tools do (no debugging symbols, no
# comment or note sections).
file(GLOB_RECURSE programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
if(NOT programs)
  file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/bin/*")
endif()
if(NOT programs)
  message(FATAL_ERROR "no program found to strip in the staged package")
endif()
foreach(program ${programs})
  execute_process(COMMAND ${CPACK_STRIP_COMMAND} --remove-section=.comment --remove-section=.note --strip-unneeded
                          ${program} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "strip failed on ${program}")
  endif()
endforeach()
