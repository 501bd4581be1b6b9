/* decls.c: declarations of every kind in a source file */
#include <stdio.h>
#define MAX 10
#  define	SPACED(a) \
	((a) + 1)
#define
#define (odd)

int total;
static int count = 0;
int table[] = { 1, 2,
		3 };
extern int x;
EXTERN int y;
int proto(int);
int (*handler)(int);
char *price = "5$"; // in $
char *path = "a\\b";
^int odd_start;
int one, two;
typedef struct { int a; } Pair;
struct point { int x, y; };
typedef int Length;

static int helper(void) { return 1; }
PRIVATE int hidden(void) { return 2; }


// a comment with { and } in it
int main(int argc, char **argv)
{
    if (argc > 1) {
        return helper();
    }
    return 0;
}
/* after main */ long last(long n) { return n; }
