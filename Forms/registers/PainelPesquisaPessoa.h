#pragma once
// The search panel of a register of natural or legal persons (persons, companies): name, code,
// registration and update date ranges, and two texts of the register's own choice, the second
// the address. It turns the filled boxes into consecutive filter lines of the list, after
// checking the date ranges; a register adds its own filters.

#include <QWidget>

class DataEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Query;

class PainelPesquisaPessoa : public QWidget {
    Q_OBJECT
public:
    // A text filter: "AND {coluna} LIKE('%{text}%')".
    struct Filtro {
        const char *nome;
        QString rotulo;
        QString coluna;
        bool maiusculas;
        int tamanho; // 0: as long as typed
    };
    struct Definicao {
        int primeiraLinha; // the line of the name; code, dates and the two texts follow it
        QString prefixo;   // "CG.CG_": {prefixo}CODIGO, {prefixo}DT_CAD, {prefixo}DT_ATUAL
        QString colunaNome;
        Filtro texto, endereco;
    };

    PainelPesquisaPessoa(const Definicao &d, QWidget *pai);

    QLineEdit *PesqEditNome, *PesqEditCodigo, *PesqEditEndereco;
    DataEdit *PesqEditDataCad1, *PesqEditDataCad2, *PesqEditDataAtual1, *PesqEditDataAtual2;
    QLabel *PesqLabelLimpar;
    QPushButton *PesqButBuscar;

    // Checks the date ranges. False, after the message and with the focus on the offending box,
    // when a range is incomplete or a date is wrong: the search does not run.
    bool confereFiltros();
    // Sets the filter lines of `lista` (emptied by the caller) from the filled boxes.
    virtual void aplicaFiltros(Query &lista);
    // Empties every box.
    virtual void limpa();

Q_SIGNALS:
    void buscar();
    void limpar();

protected:
    QLineEdit *PesqEditTexto; // the first text filter
    QGridLayout *const grade_;
    const Definicao def_;

private:
    QLineEdit *caixa(const char *nome, bool maiuscula, int tamanho);
};
