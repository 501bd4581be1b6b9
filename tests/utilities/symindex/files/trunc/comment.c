int before;
/* an open comment
