# Turns one file into C++ source: a byte array and a function that registers
# it as an embedded resource. Run in script mode:
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=ResourceName -DFUNCTION=RegisterX -P EmbedResource.cmake
file(READ "${INPUT}" HEX_CONTENT HEX)
string(LENGTH "${HEX_CONTENT}" HEX_LENGTH)
if(HEX_LENGTH EQUAL 0)
  message(FATAL_ERROR "EmbedResource: ${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${HEX_CONTENT}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){20})" "\\1\n  " BYTES "${BYTES}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${NAME} at build time; do not edit.
#include \"platform/core/Resources.h\"

namespace {
const unsigned char Data[] = {
  ${BYTES}
};
}  // namespace

void ${FUNCTION}() { RegisterResource(\"${NAME}\", TResourceBytes(Data, sizeof Data)); }
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
