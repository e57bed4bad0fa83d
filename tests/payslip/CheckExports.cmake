# Fails unless the library's dynamic symbol table exports exactly the module's twelve entries.
#   cmake -DLIBRARY=<file> -DNM=<nm> -P CheckExports.cmake
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE table RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(exported "")
foreach(line ${lines})
  if(line MATCHES "^[0-9a-fA-F]* *[TDBRVWi] ([A-Za-z_][A-Za-z0-9_@.]*)$")
    list(APPEND exported ${CMAKE_MATCH_1})
  endif()
endforeach()
list(SORT exported)
set(expected CambiarAltura CambiarTamano CambiarTamanoW ZebLoadDll ZebLoadDllW ZebUnLoadDll
    getServerGuidNet getServerGuidNetW getServerNameNet getServerNameNetW getServerPublicT
    getServerPublicTW)
list(SORT expected)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "exports: ${exported}\nexpected: ${expected}")
endif()
message(STATUS "twelve exports")
