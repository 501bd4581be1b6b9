/* decls.h: the same in a header */
#define HDR_LIMIT 100
typedef struct { int a; } HPair;
struct hpoint { int x; };
typedef unsigned long Size;
int hcount;
static int hstatic;
extern int hextern;
int hproto(void);
int hdef(void) { return 0; }
