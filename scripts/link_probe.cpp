// The program of a link probe: it calls nothing, and the build links it with
// every object of one floor's library and only the floors below it, so that
// a call up to a higher floor leaves a symbol undefined.
int main() { return 0; }
