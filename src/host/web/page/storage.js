const PREFIX = 'halt-murkon/';

// Records in the browser's local storage, any use of which may be refused.
export class Storage {
  read(name) {
    try {
      return localStorage.getItem(PREFIX + name);
    } catch {
      return null;
    }
  }

  write(name, content) {
    try {
      localStorage.setItem(PREFIX + name, content);
      return true;
    } catch {
      return false;
    }
  }

  setAside(name) {
    let number = 1;
    while (this.read(`${name}.damaged-${number}`) !== null) ++number;
    if (!this.write(`${name}.damaged-${number}`, this.read(name))) return false;
    localStorage.removeItem(PREFIX + name);
    return true;
  }
}
