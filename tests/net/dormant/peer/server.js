// Answers the network tests on a free loopback port, printed as the first line of standard output. The optional
// arguments are the ping interval and the ping time-out, in milliseconds.
const http = require("http");
const { Server } = require("socket.io");

const [pingInterval = 25000, pingTimeout = 20000] = process.argv.slice(2).map(Number);
const server = http.createServer();
const io = new Server(server, { path: "/socket.io/", pingInterval, pingTimeout });

io.on("connection", (socket) => {
  const { token, game } = socket.handshake.query;
  socket.on("whoami", () => socket.emit("whoami", { token, game }));
  // The reply to a message is an event of the same name; "res" hears it too.
  socket.on("chat", (...args) => {
    socket.emit("chat", ...args);
    socket.emit("res", `heard ${args[0]}`);
  });
  socket.on("echo", (...args) => {
    const ack = typeof args[args.length - 1] === "function" ? args.pop() : null;
    if (ack) ack(...args);
  });
  socket.on("res", (text) => socket.emit("res", `heard ${text}`));
  socket.on("bytes", (data) => socket.emit("bytes", { size: data.length, back: Buffer.from(data).reverse() }));
  socket.on("leave", () => socket.disconnect(true));
  // Asks the client the event with these arguments and an acknowledgement, then tells what the answer held.
  socket.on("ask", (event, ...args) =>
    socket.emit(event, ...args, (...answer) => socket.emit("answered", event, ...answer)),
  );
  // Writes socket.io packets of the test's making straight onto the link.
  socket.on("raw", (...packets) => packets.forEach((packet) => socket.conn.write(packet)));
});

server.listen(0, "127.0.0.1", () => console.log(server.address().port));
// The test that started the server closes its input when it is done with it.
process.stdin.on("end", () => process.exit(0));
process.stdin.resume();
