int before;
#define CONTINUED 1 \