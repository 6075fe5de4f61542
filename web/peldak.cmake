# Writes the script KI that defines PELDAK: the name, the hexadecimal bytes
# and the languages of each file of the lists PELDAK (the examples of
# peldak/) and PELDAK_EN (the English page's, peldak/en/). The page turns
# the bytes back into bytes and lists each example in its languages: those
# of peldak/ in Hungarian, and in English too when every name is a letter
# (nothing to translate); those of peldak/en/ in English.
set(ki "// Made by the build from peldak/; do not edit.\nconst PELDAK = [\n")
macro(Pelda ut nyelvek)
  get_filename_component(nev ${ut} NAME)
  file(READ ${ut} hexa HEX)
  string(APPEND ki "  {nev: \"${nev}\", hexa: \"${hexa}\", nyelvek: ${nyelvek}},\n")
endmacro()
list(SORT PELDAK)
foreach(ut ${PELDAK})
  file(READ ${ut} szoveg)
  if(szoveg MATCHES "^[A-Z,>\n-]*$")
    Pelda(${ut} "[\"hu\", \"en\"]")
  else()
    Pelda(${ut} "[\"hu\"]")
  endif()
endforeach()
list(SORT PELDAK_EN)
foreach(ut ${PELDAK_EN})
  Pelda(${ut} "[\"en\"]")
endforeach()
string(APPEND ki "];\n")
file(WRITE ${KI} "${ki}")
