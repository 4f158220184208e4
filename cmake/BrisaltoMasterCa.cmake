# The CA the secure master link trusts, built in as the resource
# ":/certs/ca.crt". An installation builds the program with the certificate of
# the CA that signs its masters:
#     cmake -B build -DBRISALTO_MASTER_CA=/path/to/masters-ca.pem
# (scripts/run.sh, test.sh and package.sh pass $BRISALTO_MASTER_CA on). Without
# it the placeholder of scripts/gen_master_ca.sh is built in, which signs no
# master, and the resource ":/certs/placeholder" says so to the link.
#
# A given file is read as openssl reads a certificate (PEM, or DER converted
# to PEM); one that holds none is refused and the setting goes back to the CA
# the build had before, so that a later build without the setting works.

find_program(BRISALTO_OPENSSL openssl DOC "openssl, which reads the masters' CA certificate")

# brisalto_master_ca_read(PEM OUT_DIR PEM_VAR ABOUT_VAR ERROR_VAR): reads the
# certificate PEM; PEM_VAR gets the PEM file to build in (under OUT_DIR for a
# DER file), ABOUT_VAR its subject and validity, ERROR_VAR why it is refused
# (empty when taken).
function(brisalto_master_ca_read pem out_dir pem_var about_var error_var)
  set(${pem_var} "" PARENT_SCOPE)
  set(${about_var} "" PARENT_SCOPE)
  if(NOT IS_ABSOLUTE "${pem}")
    set(${error_var} "it is not given by an absolute path" PARENT_SCOPE)
    return()
  endif()
  if(IS_DIRECTORY "${pem}" OR NOT EXISTS "${pem}")
    set(${error_var} "no such file" PARENT_SCOPE)
    return()
  endif()
  if(NOT BRISALTO_OPENSSL)
    set(${error_var} "openssl, which reads it, is not installed (apt-get install openssl, or scripts/setup-debian.sh)"
      PARENT_SCOPE)
    return()
  endif()
  set(_fields -noout -subject -startdate -enddate -nameopt oneline)
  execute_process(COMMAND ${BRISALTO_OPENSSL} x509 -inform PEM -in "${pem}" ${_fields}
    RESULT_VARIABLE _pem_failed OUTPUT_VARIABLE _about ERROR_QUIET)
  set(_built "${pem}")
  if(_pem_failed)
    execute_process(COMMAND ${BRISALTO_OPENSSL} x509 -inform DER -in "${pem}" ${_fields}
      RESULT_VARIABLE _der_failed OUTPUT_VARIABLE _about ERROR_QUIET)
    if(_der_failed)
      set(${error_var} "openssl reads no certificate in it (neither PEM nor DER)" PARENT_SCOPE)
      return()
    endif()
    file(MAKE_DIRECTORY "${out_dir}")
    set(_built "${out_dir}/ca-from-der.pem")
    execute_process(COMMAND ${BRISALTO_OPENSSL} x509 -inform DER -in "${pem}" -outform PEM -out "${_built}"
      RESULT_VARIABLE _converted ERROR_QUIET)
    if(_converted)
      set(${error_var} "it holds a DER certificate that openssl could not write as PEM in ${out_dir}; convert it"
        " yourself: openssl x509 -inform DER -in ${pem} -out ca.pem" PARENT_SCOPE)
      return()
    endif()
    # the conversion is made again when the file changes
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${pem}")
    string(APPEND _about "converted from DER\n")
  endif()
  string(STRIP "${_about}" _about)
  string(REPLACE "\n" ", " _about "${_about}")
  set(${pem_var} "${_built}" PARENT_SCOPE)
  set(${about_var} "${_about}" PARENT_SCOPE)
  set(${error_var} "" PARENT_SCOPE)
endfunction()

# brisalto_master_ca_resource(TARGET PEM [PLACEHOLDER]): TARGET holds PEM as
# ":/certs/ca.crt". A program that links the link library and holds a CA of its
# own this way trusts that CA instead of the library's: the library keeps its
# CA in an archive of its own (qttoolbox_masterca), whose member the linker
# takes only when no object of the program defines the resource already.
function(brisalto_master_ca_resource target pem)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_certs)
  set(_built "${pem}")
  if(NOT ARGV2 STREQUAL "PLACEHOLDER")
    brisalto_master_ca_read("${pem}" "${_dir}" _built _about _why)
    if(_why)
      message(FATAL_ERROR "the masters' CA ${pem} is refused: ${_why}")
    endif()
  endif()
  configure_file("${_built}" ${_dir}/ca.crt COPYONLY)
  set(_files "        <file>ca.crt</file>\n")
  if(ARGV2 STREQUAL "PLACEHOLDER")
    string(APPEND _files "        <file alias=\"placeholder\">ca.crt</file>\n")
  endif()
  file(CONFIGURE OUTPUT ${_dir}/certs.qrc CONTENT
    "<RCC>\n    <qresource prefix=\"/certs\">\n${_files}    </qresource>\n</RCC>\n")
  target_sources(${target} PRIVATE ${_dir}/certs.qrc)
  set_target_properties(${target} PROPERTIES AUTORCC ON)
endfunction()

# brisalto_master_ca(TARGET PLACEHOLDER_PEM): TARGET holds the CA of the
# setting BRISALTO_MASTER_CA, or the placeholder when it is empty. A refused
# file is not kept: the setting goes back to the last CA taken (at first the
# placeholder) and the configuration stops, saying what it kept.
function(brisalto_master_ca target placeholder)
  set(_doc "Certificate (PEM or DER) of the CA that signs the installation's masters (empty: a placeholder that trusts no master)")
  set(BRISALTO_MASTER_CA "" CACHE FILEPATH "${_doc}")
  if(NOT DEFINED CACHE{BRISALTO_MASTER_CA_KEPT})
    # the last masters' CA the build took (empty: the placeholder)
    set(BRISALTO_MASTER_CA_KEPT "" CACHE INTERNAL "")
  endif()
  set(_given "${BRISALTO_MASTER_CA}")
  if(_given)
    brisalto_master_ca_read("${_given}" "${CMAKE_CURRENT_BINARY_DIR}/${target}_certs" _pem _about _why)
    if(_why)
      set(_kept "${BRISALTO_MASTER_CA_KEPT}")
      if(_kept STREQUAL _given)
        set(_kept "") # the CA kept until now is itself refused now
      endif()
      set(BRISALTO_MASTER_CA "${_kept}" CACHE FILEPATH "${_doc}" FORCE)
      set(BRISALTO_MASTER_CA_KEPT "${_kept}" CACHE INTERNAL "")
      if(_kept)
        set(_kept_text "the masters' CA it took last, ${_kept}")
      else()
        set(_kept_text "the placeholder that trusts no master")
      endif()
      message(FATAL_ERROR
        "The masters' CA ${_given} is refused: ${_why}.\n"
        "The build keeps ${_kept_text}; a build without BRISALTO_MASTER_CA goes on with it.\n"
        "Give the certificate of the CA that signs your masters (PEM, or DER, which the build converts), "
        "or BRISALTO_MASTER_CA= (empty) to go back to the placeholder that trusts no master.")
    endif()
    brisalto_master_ca_resource(${target} "${_pem}")
    set(BRISALTO_MASTER_CA_KEPT "${_given}" CACHE INTERNAL "")
    message(STATUS "Masters' CA: ${_given} (${_about})")
  else()
    brisalto_master_ca_resource(${target} "${placeholder}" PLACEHOLDER)
    set(BRISALTO_MASTER_CA_KEPT "" CACHE INTERNAL "")
    message(STATUS "Masters' CA: none given, the placeholder that trusts no master (-DBRISALTO_MASTER_CA=FILE.pem)")
  endif()
endfunction()
