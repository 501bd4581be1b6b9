/* main.c: includes of every form */
#include "one.h"
#include <stdio.h>
  #include "indented.h"
#include"nospace.h"
#include "one.h"
#include <stdio.h>
#include "ONE.H"
#include "odd.h" // not <note.h>
#include "open.h
#include "sub\inner.h"
#include 	 <spaced.h>
int main(void) { return 0; }
