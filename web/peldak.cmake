# Writes the script KI that defines PELDAK: the name and the hexadecimal bytes
# of each file of the list PELDAK. The page turns them back into bytes.
set(ki "// Made by the build from peldak/; do not edit.\nconst PELDAK = [\n")
list(SORT PELDAK)
foreach(ut IN LISTS PELDAK)
  get_filename_component(nev ${ut} NAME)
  file(READ ${ut} hexa HEX)
  string(APPEND ki "  {nev: \"${nev}\", hexa: \"${hexa}\"},\n")
endforeach()
string(APPEND ki "];\n")
file(WRITE ${KI} "${ki}")
