/* The library's version block values, shared by library.rc and the data the
   library carries on platforms without resources (library_resources.cpp).
   Plain C preprocessor definitions only: the resource compiler reads this file. */
#ifndef TAVRELO_RESOURCES_VERSION_H
#define TAVRELO_RESOURCES_VERSION_H

#define TAVRELO_FILE_VERSION 24, 0, 0, 63
#define TAVRELO_FILE_VERSION_TEXT "24, 0, 0, 63"
#define TAVRELO_PRODUCT_VERSION 24, 0, 0, 0
#define TAVRELO_PRODUCT_VERSION_TEXT "24, 0, 0, 0"
#define TAVRELO_VERSION_FLAGS_MASK 0x3F
#define TAVRELO_VERSION_FLAGS 0x0
#define TAVRELO_VERSION_OS 0x40004    /* 32-bit Windows NT */
#define TAVRELO_VERSION_FILE_TYPE 0x2 /* dynamic-link library */
#define TAVRELO_VERSION_FILE_SUBTYPE 0x0
#define TAVRELO_STRING_TABLE "080904b0" /* English (United Kingdom), Unicode */
#define TAVRELO_LANGUAGE 0x0809
#define TAVRELO_CODE_PAGE 0x04B0

#define TAVRELO_LIBRARY_NAME "Tavrelo240_1"
#define TAVRELO_FILE_NAME "Tavrelo240_1.dll"
#define TAVRELO_COMMENTS "Model, stream and structure types for the vlnexp process simulator"
#define TAVRELO_LEGAL_NOTICE "All rights reserved."

#endif
