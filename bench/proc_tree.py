"""What the benchmarks count of the processes they launched, read from
/proc: the tree below a process, and CPU time, voluntary context switches
and resident memory. Only the trees asked for are read; nothing is found by
name machine-wide."""

import os


def stat_fields(pid):
    """The fields of /proc/PID/stat after the command name, or None."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            text = f.read()
    except OSError:
        return None
    return text[text.rindex(")") + 2:].split()


def children_of():
    """Parent to children for every process visible now. Only the parent
    field is read; processes outside our tree are never counted."""
    tree = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            fields = stat_fields(entry)
            if fields:
                tree.setdefault(int(fields[1]), []).append(int(entry))
    return tree


def descendants(tree, pid):
    found, todo = [], [pid]
    while todo:
        for child in tree.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def tree_of(pid):
    """`pid` and its descendants now."""
    return [pid] + descendants(children_of(), pid)


def threads(pid):
    try:
        return [int(t) for t in os.listdir(f"/proc/{pid}/task")]
    except OSError:
        return []


def thread_sum(pid, read):
    """`read` of each of the process's threads, summed; None when the
    process is gone."""
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return None
    total = 0
    for tid in tasks:
        try:
            total += read(f"/proc/{pid}/task/{tid}")
        except (OSError, ValueError):
            pass  # the thread ended between the listing and the read
    return total


def summed(pids, read):
    """thread_sum over several processes, those gone counting 0."""
    return sum(thread_sum(pid, read) or 0 for pid in pids)


def schedstat_ns(task):
    """A thread's (or a process's main thread's) time on a CPU."""
    with open(f"{task}/schedstat") as f:
        return int(f.read().split()[0])


def voluntary_switches(task):
    with open(f"{task}/status") as f:
        for line in f:
            if line.startswith("voluntary_ctxt_switches:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    """CPU seconds over all the process's threads; None when it is gone."""
    ns = thread_sum(pid, schedstat_ns)
    return None if ns is None else ns / 1e9


def rss_mb(pid):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
    except OSError:
        pass
    return 0.0
