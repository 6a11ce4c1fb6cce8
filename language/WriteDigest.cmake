# Writes the header that tells the program the size and SHA-256 of the Nynorsk translation the
# build made, so that it uses that file alone (-DQM=file -DOUT=header).
file(SIZE ${QM} size)
file(SHA256 ${QM} digest)
file(WRITE ${OUT}.new "#pragma once\n\n// Made by the build from the translation it made.\n"
     "constexpr long long ProgramTextsBytes = ${size};\n"
     "constexpr const char* ProgramTextsSha256 = \"${digest}\";\n")
file(COPY_FILE ${OUT}.new ${OUT} ONLY_IF_DIFFERENT)
