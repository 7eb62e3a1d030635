/* The least work listing a folder takes: read it, keep the regular files
 * whose names end in the extension (letter case ignored), sort them
 * ignoring case. Prints the count and the milliseconds it took. */
#define _GNU_SOURCE
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <time.h>

static int compare(const void *a, const void *b)
{
    return strcasecmp(*(char *const *)a, *(char *const *)b);
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s FOLDER EXTENSION\n", argv[0]);
        return 2;
    }
    struct timespec start, end;
    clock_gettime(CLOCK_MONOTONIC, &start);
    DIR *dir = opendir(argv[1]);
    if (!dir)
        return 1;
    size_t count = 0, capacity = 1024, extLength = strlen(argv[2]);
    char **names = malloc(capacity * sizeof *names);
    struct dirent *d;
    while ((d = readdir(dir))) {
        size_t length = strlen(d->d_name);
        if (d->d_name[0] == '.' || d->d_type != DT_REG || length <= extLength + 1)
            continue;
        if (d->d_name[length - extLength - 1] != '.' || strcasecmp(d->d_name + length - extLength, argv[2]) != 0)
            continue;
        if (count == capacity)
            names = realloc(names, (capacity *= 2) * sizeof *names);
        names[count++] = strdup(d->d_name);
    }
    closedir(dir);
    qsort(names, count, sizeof *names, compare);
    clock_gettime(CLOCK_MONOTONIC, &end);
    printf("%zu %.3f\n", count, (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6);
    return 0;
}
