# Writes a C++ source that holds the text of a file as a string constant: the form definitions
# stay readable text files beside the code and are read when their form is created.
#   cmake -DIN=<file> -DOUT=<file.cpp> -DNAMESPACE=<ns> -DSYMBOL=<name> -P EmbedText.cmake
file(READ "${IN}" content)
string(FIND "${content}" ")nmtext\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the text's own delimiter")
endif()
file(WRITE "${OUT}.tmp"
  "#include <string_view>\nnamespace ${NAMESPACE} {\nextern const std::string_view ${SYMBOL};\n"
  "const std::string_view ${SYMBOL} = R\"nmtext(${content})nmtext\";\n}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
