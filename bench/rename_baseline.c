/* The least work a numbering rename can do: read the folder, sort by name
 * ignoring case, renameat2 each plain file to NAME + counter + extension. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

static int compare(const void *a, const void *b)
{
    /* qsort passes pointers to the array's elements, which are themselves char pointers, hence the
       extra dereference. */
    return strcasecmp(*(char *const *)a, *(char *const *)b);
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s FOLDER NAME\n", argv[0]);
        return 2;
    }
    DIR *dir = opendir(argv[1]);
    if (!dir) {
        perror(argv[1]);
        return 1;
    }
    size_t count = 0, capacity = 1024;
    char **names = malloc(capacity * sizeof *names);
    struct dirent *d;
    while ((d = readdir(dir))) {
        if (d->d_name[0] == '.' || d->d_type != DT_REG)
            continue;
        if (count == capacity)
            names = realloc(names, (capacity *= 2) * sizeof *names);
        /* Copied because a later readdir call may overwrite the entry. */
        names[count++] = strdup(d->d_name);
    }
    qsort(names, count, sizeof *names, compare);

    /* From 10 files up, one digit more than the count has: 250 files give width 4, so the first
       counter is 0001. From 100000 files on, width 0 means no padding. */
    int width = count < 100 ? 3 : count < 1000 ? 4 : count < 10000 ? 5 : count < 100000 ? 6 : 0;
    /* The descriptor belongs to dir, so dir stays open until the renames are done. */
    int fd = dirfd(dir);
    char target[4096];
    for (size_t i = 0; i < count; ++i) {
        const char *dot = strrchr(names[i], '.');
        /* Only the last extension is kept: with the name Trip and width 3, a third file b.tar.gz
           becomes Trip003.gz. */
        snprintf(target, sizeof target, "%s%0*zu%s", argv[2], width, i + 1, dot ? dot : "");
        if (renameat2(fd, names[i], fd, target, RENAME_NOREPLACE) != 0)
            perror(names[i]);
        printf("%s -> %s\n", names[i], target);
    }
    closedir(dir);
    return 0;
}
