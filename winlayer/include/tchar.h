// winlayer's <tchar.h>: the generic-text names of the C runtime. winlayer has
// no UNICODE build (windef.h stops one), so each maps to the char function.
#ifndef WINLAYER_TCHAR_H
#define WINLAYER_TCHAR_H

#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>

#include <windef.h>

typedef char _TCHAR;
typedef char _TSCHAR;
// The character tests below take values of unsigned char, so a negative _TCHAR must go through
// this type first.
typedef unsigned char _TUCHAR;
typedef char _TXCHAR;
// Wide enough for every character value and _TEOF besides.
typedef int _TINT;
#define _TEOF EOF
// The literal stays narrow, with no L prefix.
#define _T(x) x
#define _TEXT(x) x

/* Entry points */
#define _tWinMain WinMain
#define _tmain main

/* Strings */
#define _tcslen strlen
#define _tcsnlen strnlen
#define _tcscpy strcpy
// Writes no NUL when the source fills the whole count.
#define _tcsncpy strncpy
#define _tcscat strcat
#define _tcsncat strncat
#define _tcscmp strcmp
#define _tcsncmp strncmp
#define _tcsicmp strcasecmp
#define _tcsnicmp strncasecmp
#define _tcscoll strcoll
#define _tcschr strchr
#define _tcsrchr strrchr
#define _tcsstr strstr
#define _tcsspn strspn
#define _tcscspn strcspn
#define _tcspbrk strpbrk
// Keeps its place in hidden state between calls, so two strings cannot be split in turns.
#define _tcstok strtok
// The caller frees the copy.
#define _tcsdup strdup
#define _tcsftime strftime

/* Conversions */
#define _ttoi atoi
#define _tstoi atoi
#define _ttol atol
#define _tstol atol
#define _tstof atof
#define _tcstol strtol
#define _tcstoul strtoul
#define _tcstod strtod

/* Formatted input and output */
#define _tprintf printf
#define _ftprintf fprintf
#define _stprintf sprintf
// Follows C99, unlike Microsoft's _snprintf: the result is terminated when the size is not 0, and
// the return value is the full length. Size 4 with "hello" stores "hel" and returns 5.
#define _sntprintf snprintf
#define _vtprintf vprintf
#define _vftprintf vfprintf
#define _vstprintf vsprintf
#define _vsntprintf vsnprintf
#define _tscanf scanf
#define _ftscanf fscanf
#define _stscanf sscanf

/* Files and characters */
#define _tfopen fopen
#define _fgetts fgets
#define _fputts fputs
#define _puttchar putchar
#define _gettchar getchar
#define _totupper toupper
#define _totlower tolower
#define _istalpha isalpha
#define _istdigit isdigit
#define _istxdigit isxdigit
#define _istalnum isalnum
#define _istspace isspace
#define _istupper isupper
#define _istlower islower
#define _istpunct ispunct
#define _istprint isprint
#define _istcntrl iscntrl

#endif
